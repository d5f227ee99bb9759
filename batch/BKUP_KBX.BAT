#!/bin/sh
exec sh "$(dirname -- "$0")/transfer.sh" backup KBRAXOLT 472 PPRO_SVC 588
