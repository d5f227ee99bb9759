# shellcheck shell=sh disable=SC2034 # the variables are for the scripts that source this one
# Where the drives are. The defaults are those of host/settings.cc.

home_dir=${XDG_DATA_HOME:-$HOME/.local/share}/varno
drive_c=${VARNO_DRIVE_C:-$home_dir/c}
drive_a=${VARNO_DRIVE_A:-$home_dir/a}

# path_of FOLDER NAME: the path of NAME, given in capitals, in whatever case it has on disk.
path_of() (
  CDPATH=
  name=$2
  if [ ! -e "$1/$2" ] && cd -- "$1" 2>/dev/null; then
    name=$(find . -maxdepth 1 -iname "$2" | LC_ALL=C sort | head -n 1)
    name=${name#./}
  fi
  printf '%s\n' "$1/${name:-$2}"
)

# The folder that is C:\VARNO\MYDATA.
data_folder() {
  path_of "$(path_of "$drive_c" VARNO)" MYDATA
}
