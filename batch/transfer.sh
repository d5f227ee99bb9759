#!/bin/sh
# transfer.sh backup|restore FIRST SECOND
#
# Copies two tip files, each with its two key files, between C:\VARNO\MYDATA and the root of
# drive A:. Nothing is replaced until all six copies have been made, synced and compared in a
# staging folder beside their destination.
#
# Six renames are not one step, so each direction covers the gap between them:
# - A backup first renames its staging folder to FIRST.RDY. From then on, a file in there counts
#   instead of the one in the root, and the next backup finishes the move.
# - A restore puts down the program's own change marker, so that a stop between two renames has the
#   keys rebuilt from whichever data file is in place.

set -u
# shellcheck source=batch/drives.sh
. "$(dirname -- "$0")/drives.sh"

direction=$1
first=$2
second=$3
data=$(data_folder)
ready=$(path_of "$drive_a" "$first.RDY")
staging=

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
  printf '\nPress Enter to go on.'
  read -r _
  exit "$status"
}

give_up() {
  finish 1 "$@" "Nothing was changed."
}

# These three give the path of a file, by its name.
live() { path_of "$data" "$1"; }
in_root() { path_of "$drive_a" "$1"; }
backed_up() {
  if [ -e "$(path_of "$ready" "$1")" ]; then path_of "$ready" "$1"; else in_root "$1"; fi
}

files_of() {
  for tips in "$@"; do echo "$tips.DAT" "$tips.K01" "$tips.K02"; done
}

# number FILE OFFSET WIDTH: an unsigned little-endian number.
number() (
  value=0
  weight=1
  for byte in $(od -An -tu1 -j "$2" -N "$3" -- "$1" 2>/dev/null); do
    value=$((value + byte * weight))
    weight=$((weight * 256))
  done
  echo "$value"
)

# is_whole NAME FILE: whether the file is as long as its header says.
is_whole() {
  [ -f "$2" ] && [ -r "$2" ] || return 1
  case $1 in
    *.DAT)
      [ "$(number "$2" 0 2)" -eq $((0x5848)) ] || return 1 # "HX"
      needed=$(($(number "$2" 21 4) + $(number "$2" 5 4) * $(number "$2" 19 2)))
      ;;
    *) needed=$((($(number "$2" 8 4) + 1) * 512)) ;;
  esac
  [ "$needed" -ge 437 ] && [ "$(number "$2" 0 4)" -gt 0 ] && [ "$(wc -c <"$2")" -ge "$needed" ]
}

# find_fault SOURCE: sets `fault` to the name of a file that is missing or cut short, if any is.
find_fault() {
  for fault in $(files_of "$first" "$second"); do
    is_whole "$fault" "$("$1" "$fault")" || return 0
  done
  return 1
}

# Takes the lock that the programs take, and holds it to the end.
lock_tips() {
  command -v flock >/dev/null || return 0
  [ ! -r "$(live "$first.DAT")" ] || { exec 8<"$(live "$first.DAT")" && flock -n 8; } || return 1
  [ ! -r "$(live "$second.DAT")" ] || { exec 9<"$(live "$second.DAT")" && flock -n 9; }
}

# stage SOURCE FOLDER
stage() {
  staging=$(path_of "$2" "$first.NEW")
  clean_up
  mkdir -- "$staging" || return 1
  for name in $(files_of "$first" "$second"); do
    original=$("$1" "$name")
    cat -- "$original" >"$staging/$name" && sync -- "$staging/$name" || return 1
    # Where dd can drop the cached copy, the comparison reads what is really on the drive.
    dd if="$staging/$name" iflag=nocache count=0 2>/dev/null
    cmp -s -- "$original" "$staging/$name" || return 1
  done
  sync -- "$staging"
}

move_ready_files() {
  [ -d "$ready" ] || return 0
  for name in $(files_of "$first" "$second"); do
    [ "$(backed_up "$name")" = "$(in_root "$name")" ] ||
      mv -f -- "$(backed_up "$name")" "$(in_root "$name")" || return 1
  done
  sync -- "$drive_a" && rm -r -- "$ready"
}

backup() {
  for tips in "$first" "$second"; do
    [ ! -e "$(live "$tips.CHG")" ] ||
      give_up "$tips was not closed properly. Leave the program, start it again, and then back up."
  done
  ! find_fault live || give_up "$fault on drive C: is missing or damaged, so it was not backed up."

  echo "Backing up to drive A: ($drive_a) ..."
  { move_ready_files && stage live "$drive_a" && mv -- "$staging" "$ready"; } 2>/dev/null ||
    finish 1 "The backup FAILED: drive A: is full, write-protected or faulty." \
      "Your tips, and any earlier backup on the drive, are as they were."
  { sync -- "$drive_a" && move_ready_files; } 2>/dev/null ||
    finish 1 "The backup FAILED at its last step: drive A: may be faulty." \
      "Your tips are as they were. Back up again, to another drive if you can."
  finish 0 "Backup complete: $first and $second were copied to drive A: and checked."
}

# replace TIPS
replace() {
  marker=$(live "$1.CHG")
  true >"$marker" && sync -- "$data" || return 1
  for name in $(files_of "$1"); do
    mv -f -- "$staging/$name" "$(live "$name")" || return 1
  done
  sync -- "$data" && rm -- "$marker" && sync -- "$data"
}

restore() {
  [ -e "$(backed_up "$first.DAT")" ] || [ -e "$(backed_up "$second.DAT")" ] ||
    give_up "Drive A: ($drive_a) holds no backup of these tips."
  ! find_fault backed_up ||
    give_up "The backup on drive A: is not complete: $fault is missing or damaged."

  echo "This REPLACES all tips in $first and $second with the backup on drive A:."
  echo "Whatever was added or changed since that backup will be lost."
  printf '\nType y and press Enter to restore, or just Enter to keep your tips: '
  read -r answer || answer=
  [ "$answer" = y ] || [ "$answer" = Y ] || give_up "Not restored."

  stage backed_up "$data" 2>/dev/null ||
    give_up "The restore FAILED: drive A: cannot be read, or drive C: is full or faulty."
  trap '' HUP INT QUIT TERM
  { replace "$first" && replace "$second"; } 2>/dev/null ||
    finish 1 "The restore FAILED part way: drive C: may be faulty." \
      "Each tip file is either as it was or restored. Leave the program and start it again."
  finish 0 "Restore complete: $first and $second are as they were at the backup."
}

trap 'clean_up; exit 1' HUP TERM
trap 'finish 1 "Interrupted. Your tips are as they were, and a backup on drive A: is still whole."' \
  INT QUIT

[ -d "$drive_a" ] || give_up "Drive A: ($drive_a) is not there. Is it plugged in and mounted?"
[ -d "$data" ] || give_up "The folder $data is not there."
lock_tips || give_up "Another copy of the program has these tips open. Leave that one first."
case $direction in
  backup) backup ;;
  restore) restore ;;
esac
