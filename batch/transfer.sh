#!/bin/sh
# transfer.sh backup|restore FIRST SLOT_LENGTH SECOND SLOT_LENGTH
#
# Copies two tip files, each with its two key files, between C:\VARNO\MYDATA and the root of
# drive A:. Nothing is replaced until all six copies have been made, synced and checked in a
# staging folder beside their destination.
#
# Six renames are not one step, so each direction covers the gap between them:
# - A backup first renames its staging folder to varno-checked-FIRST. From then on, a file in there
#   counts instead of the one in the root, and the next backup finishes the move.
# - A restore puts down the program's own change marker, so that a stop between two renames has the
#   keys rebuilt from whichever data file is in place.

set -u
# shellcheck source=batch/drives.sh
. "$(dirname -- "$0")/drives.sh"

direction=$1
first=$2
first_slot_length=$3
second=$4
second_slot_length=$5
all_files="$first.DAT $first.K01 $first.K02 $second.DAT $second.K01 $second.K02"
checked=$drive_a/varno-checked-$first
staging=
told_to_end=

# Talking to the user

clean_up() {
  [ -z "$staging" ] || rm -rf -- "$staging" 2>/dev/null
}

# finish STATUS LINE...
finish() {
  status=$1
  shift
  clean_up
  trap - HUP INT QUIT TERM
  printf '\n'
  printf '%s\n' "$@"
  [ -z "$told_to_end" ] || exit "$status"
  printf '\nPress Enter to go on.'
  read -r _
  exit "$status"
}

give_up() {
  finish 1 "$@" "Nothing was changed."
}

# confirm LINE...
confirm() {
  printf '%s\n' "$@"
  printf '\nType y and press Enter to do it, or just Enter to leave things as they are: '
  read -r answer || answer=
  [ "$answer" = y ] || [ "$answer" = Y ] || give_up "Stopped."
}

# The places where a file can be. Each takes its name and sets `found` to its path.

live() { locate "$data_folder" "$1"; }
in_root() { locate "$drive_a" "$1"; }
staged() { found=$staging/$1; }
backed_up() {
  found=$checked/$1
  [ -e "$found" ] || in_root "$1"
}

# is_there PLACE NAME
is_there() {
  "$1" "$2" && [ -e "$found" ]
}

# Checking files. The layouts are drawn in store/data_header.h and store/key_format.h.

# number OFFSET WIDTH: sets `value` to the little-endian number that stands there in `found`.
number() {
  value=0
  weight=1
  for byte in $(od -An -tu1 -j "$1" -N "$2" -- "$found" 2>/dev/null); do
    value=$((value + byte * weight))
    weight=$((weight * 256))
  done
}

# As SlotCounts::can_be_right, without which the program would refuse the file.
counts_can_be_right() {
  number 9 4 && deleted=$value
  number 25 4 && highest=$value
  number 29 4 && lowest=$value
  number 33 4
  [ $((deleted <= slots && value <= slots && highest <= slots && lowest <= highest &&
    (deleted == slots ? highest == 0 : lowest > 0))) -eq 1 ]
}

# data_is_whole SLOT_LENGTH: it is our kind of data file, and its last slot has been written.
data_is_whole() {
  number 0 2 && [ "$value" -eq $((0x5848)) ] || return 1 # "HX"
  number 19 2 && [ "$value" -eq "$1" ] || return 1
  number 5 4 && slots=$value
  counts_can_be_right || return 1
  number 21 4 && [ "$value" -ge 437 ] && end=$((value + slots * $1)) || return 1
  [ "$(wc -c <"$found")" -ge "$end" ] || return 1
  [ "$slots" -eq 0 ] || { number $((end - $1)) 6 && [ "$value" -ne 0 ]; }
}

key_is_whole() {
  number 8 4 && [ "$value" -gt 0 ] && [ "$(wc -c <"$found")" -ge $(((value + 1) * 512)) ]
}

# is_whole PLACE: if not, `name` is the file at fault.
is_whole() {
  for name in $all_files; do
    "$1" "$name" && [ -f "$found" ] && [ -r "$found" ] || return 1
    case $name in
      "$first.DAT") data_is_whole "$first_slot_length" ;;
      "$second.DAT") data_is_whole "$second_slot_length" ;;
      *) key_is_whole ;;
    esac || return 1
  done
}

# count_tips PLACE TIPS: sets `value`.
count_tips() {
  "$1" "$2.DAT"
  number 5 4 && slots=$value
  number 9 4 && value=$((slots - value))
}

# Copying

# Takes the lock that the programs take, and holds it to the end.
lock_tips() {
  command -v flock >/dev/null || return 0
  ! is_there live "$first.DAT" || { command exec 8<"$found" && flock -n 8; } || return 1
  ! is_there live "$second.DAT" || { command exec 9<"$found" && flock -n 9; }
}

# Some file systems can only be synced as a whole.
sync_folder() {
  sync -- "$1" || sync -f -- "$1"
}

# stage PLACE FOLDER
stage() {
  staging=$2/varno-copying-$first
  clean_up
  mkdir -- "$staging" || return 1
  for name in $all_files; do
    "$1" "$name"
    cat -- "$found" >"$staging/$name" && sync -- "$staging/$name" || return 1
    # Where dd can drop the cached copy, the comparison reads what is really on the drive.
    dd if="$staging/$name" iflag=nocache count=0
    cmp -s -- "$found" "$staging/$name" || return 1
  done
  is_whole staged && sync_folder "$staging"
}

move_checked_files() {
  [ -d "$checked" ] || return 0
  for name in $all_files; do
    in_root "$name"
    [ ! -e "$checked/$name" ] || mv -fT -- "$checked/$name" "$found" || return 1
  done
  sync_folder "$drive_a" && rmdir -- "$checked"
}

# On a new disk the program starts with empty files, and the bar starts on Backup.
guard_fuller_backup() {
  count_tips live "$1" && ours=$value
  count_tips backed_up "$1"
  [ $((2 * ours)) -ge "$value" ] ||
    confirm "$1 has $ours tips, but its backup on drive A: has $value." \
      "This REPLACES that backup. Did you mean to restore?"
}

backup() {
  if is_there live "$first.CHG" || is_there live "$second.CHG"; then
    give_up "The tips were not closed properly. Leave the program, start it again, then back up."
  fi
  is_whole live || give_up "$name on drive C: is missing or damaged, so nothing was backed up."
  guard_fuller_backup "$first"
  guard_fuller_backup "$second"

  echo "Backing up to drive A: ($drive_a) ..."
  { move_checked_files && stage live "$drive_a" && mv -T -- "$staging" "$checked"; } 2>/dev/null ||
    finish 1 "The backup FAILED: drive A: is full, write-protected or faulty." \
      "Your tips, and any earlier backup on the drive, are as they were."
  { sync_folder "$drive_a" && move_checked_files; } 2>/dev/null ||
    finish 1 "The backup FAILED at its last step: drive A: may be faulty." \
      "Your tips are as they were. Back up again, to another drive if you can."
  finish 0 "Backup complete: $first and $second were copied to drive A: and checked."
}

# replace TIPS: the data file goes last, because our lock goes with it.
replace() {
  live "$1.CHG" && marker=$found
  { [ -e "$marker" ] || true >"$marker"; } && sync_folder "$data_folder" || return 1
  for name in "$1.K01" "$1.K02" "$1.DAT"; do
    ! is_there live "$name" || chmod --reference="$found" -- "$staging/$name"
    mv -fT -- "$staging/$name" "$found" || return 1
  done
  sync_folder "$data_folder" && rm -f -- "$marker" && sync_folder "$data_folder"
}

restore() {
  is_there backed_up "$first.DAT" || is_there backed_up "$second.DAT" ||
    give_up "Drive A: ($drive_a) holds no backup of these tips."
  is_whole backed_up || give_up "The backup on drive A: is not complete: $name is missing or damaged."
  confirm "This REPLACES all tips in $first and $second with the backup on drive A:." \
    "Whatever was added or changed since that backup will be lost."

  stage backed_up "$data_folder" 2>/dev/null ||
    give_up "The restore FAILED: drive A: cannot be read, or drive C: is full or faulty."
  # No signal stops the renames, but after them nobody may be left to press Enter.
  trap '' INT QUIT
  trap 'told_to_end=yes' HUP TERM
  (trap '' HUP TERM && replace "$first" && replace "$second") 2>/dev/null ||
    finish 1 "The restore FAILED part way: drive C: may be faulty." \
      "Each tip file is either as it was or restored. Leave the program and start it again."
  finish 0 "Restore complete: $first and $second are as they were at the backup."
}

trap 'clean_up; exit 1' HUP TERM
trap 'finish 1 "Interrupted. Your tips are as they were, and any backup on drive A: is usable."' \
  INT QUIT

[ -d "$drive_a" ] || give_up "Drive A: ($drive_a) is not there. Is it plugged in and mounted?"
[ -d "$data_folder" ] || give_up "The folder $data_folder is not there."
lock_tips || give_up "Another copy of the program has these tips open. Leave that one first."
case $direction in
  backup) backup ;;
  restore) restore ;;
esac
