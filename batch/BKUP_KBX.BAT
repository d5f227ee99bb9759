#!/bin/sh
exec sh "$(dirname -- "$0")/transfer.sh" backup KBRAXOLT PPRO_SVC
