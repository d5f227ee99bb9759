#!/bin/sh
exec sh "$(dirname -- "$0")/transfer.sh" backup KQUENDOR 466 PCAM_SVC 466
