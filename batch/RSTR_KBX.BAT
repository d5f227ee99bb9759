#!/bin/sh
exec sh "$(dirname -- "$0")/transfer.sh" restore KBRAXOLT PPRO_SVC
