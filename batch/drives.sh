# shellcheck shell=sh disable=SC2034 # the variables are for the scripts that source this one
# Where the drives are. The defaults are those of host/settings.cc.

home_dir=${XDG_DATA_HOME:-$HOME/.local/share}/varno
drive_c=${VARNO_DRIVE_C:-$home_dir/c}
drive_a=${VARNO_DRIVE_A:-$home_dir/a}

# locate FOLDER NAME: sets `found` to the path of NAME, given in capitals, in whatever case it has
# on disk.
locate() {
  found=$1/$2
  [ ! -e "$found" ] || return 0
  pattern=
  rest=$2
  while [ -n "$rest" ]; do
    letter=${rest%"${rest#?}"}
    rest=${rest#?}
    small=AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz
    case $small in
      *"$letter"*) small=${small#*"$letter"} && letter="[$letter${small%"${small#?}"}]" ;;
    esac
    pattern=$pattern$letter
  done
  for match in "$1"/$pattern; do
    [ -e "$match" ] && found=$match && break
  done
  return 0
}

# The folder that is C:\VARNO\MYDATA.
locate "$drive_c" VARNO
locate "$found" MYDATA
data_folder=$found
