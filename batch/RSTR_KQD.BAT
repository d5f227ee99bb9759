#!/bin/sh
exec sh "$(dirname -- "$0")/transfer.sh" restore KQUENDOR PCAM_SVC
