#!/bin/sh
exec sh "$(dirname -- "$0")/transfer.sh" backup KQUENDOR PCAM_SVC
