#!/usr/bin/env bash
# plant.sh COMPILER INCLUDES SRC WORK SEEN HIDDEN [HEADER...]: one layer's view, with the include folders listed
# in the file INCLUDES (one a line), as its library compiles. Every header of the layers SEEN (folders below SRC:
# the layer first, then those it uses) must be found, with all that they include; a one-line source that includes
# a header of a layer HIDDEN (one for each), or one HEADER (a path below SRC), must fail because the header is not
# found. WORK is a folder for the planted sources. Whether a header is found is the preprocessor's answer alone,
# so the sources are only preprocessed, in a tenth of a compile's time.
set -euo pipefail
compiler=$1 includes=$2 src=$3 work=$4 seen=$5 hidden=$6
shift 6
layer=${seen%% *}
flags=(-std=c++20 -E -o /dev/null -w)
while IFS= read -r dir; do
  [ -n "$dir" ] && flags+=("-I$dir")
done <"$includes"
rm -rf "$work"
mkdir -p "$work"
faults=0
fault() {
  echo "layers: $layer: $*" >&2
  faults=$((faults + 1))
}
headers() {  # headers FOLDER: every header of a layer, in its subfolders too
  (cd "$src" && find "$1" -name '*.h' | sort)
}

count=0
for folder in $seen; do
  for h in $(headers "$folder"); do
    echo "#include \"$h\""
    count=$((count + 1))
  done
done >"$work/seen.cpp"
[ -s "$work/seen.cpp" ] || fault "no header in $seen"
if ! "$compiler" "${flags[@]}" "$work/seen.cpp" 2>"$work/seen.err"; then
  fault "the headers of $seen are not all found with the layer's include folders:"
  head -n 20 "$work/seen.err" >&2
fi

planted=("$@")
for folder in $hidden; do
  planted+=("$(headers "$folder" | sed -n 1p)")
done
n=0
for h in "${planted[@]}"; do
  n=$((n + 1))
  # A header that is gone would be refused for that alone.
  if [ ! -f "$src/$h" ]; then
    fault "the planted header $h is no file below $src"
    continue
  fi
  echo "#include \"$h\"" >"$work/planted$n.cpp"
  if "$compiler" "${flags[@]}" "$work/planted$n.cpp" 2>"$work/planted$n.err"; then
    fault "$h is found: the layer sees a layer it may not"
  elif ! grep -qE "$h.*(No such file or directory|file not found)" "$work/planted$n.err"; then
    fault "$h fails for another reason than not being found:"
    head -n 5 "$work/planted$n.err" >&2
  fi
done

echo "layers: $layer: the $count headers of $seen are found; ${#planted[@]} planted includes are not"
[ "$faults" = 0 ]
