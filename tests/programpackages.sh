#!/usr/bin/env bash
# Every program that the tests, the benchmarks, the fuzzers and `dev` start
# must come from a package that `dev` installs or that every Debian system
# has: a machine that already has a program proves nothing of a fresh one.
#
#   programpackages.sh DEV BUILD TREE
#
# DEV is the script whose RUN_PACKAGES and TEST_PACKAGES lists are the
# install lists; BUILD is a configured build folder (its cache tells where
# CMake found the programs it runs; "-" for none); TREE is the source tree
# whose programs are looked for:
# - in the C++ sources under tests/, bench/ and fuzz/: the outside programs
#   the tests declare with their packages (tests/support/outsideprogram.h),
#   and any program started by name around them (QProcess, exec, system);
# - in TREE/dev, TREE/.ci/run and the shell scripts under tests/: the
#   commands the scripts run;
# - in the CMake files: the programs find_program looks for.
# The package manager names the package of each program found; a program
# that no package brings, or whose package is neither listed nor part of
# every system (Essential or Priority required), fails the check.
set -uo pipefail
[ $# -eq 3 ] || { echo "usage: $0 DEV BUILD TREE" >&2; exit 2; }
dev=$1 build=$2 tree=$3

# The check's own trees of broken examples are not the project's code.
own_examples=tests/programpackages

mapfile -t listed < <(sed -n '/^\(RUN\|TEST\)_PACKAGES=(/,/^)/p' "$dev" | sed -e 's/#.*//' -e 's/^[A-Z_]*=(//' -e 's/)//' |
  tr -s ' \t' '\n\n' | sed '/^$/d')
[ ${#listed[@]} -gt 0 ] || { echo "no install lists (RUN_PACKAGES, TEST_PACKAGES) found in $dev" >&2; exit 2; }

sources() { # sources <find arguments...>: the files of the tree, less the check's examples
  (cd "$tree" && find . -path "./$own_examples" -prune -o -path './build*' -prune -o -type f "$@" -print) |
    sed 's|^\./||'
}

# "name<TAB>package" for each outside program the tests declare.
declared() {
  sources \( -name '*.h' -o -name '*.cpp' \) | (cd "$tree" && xargs -r grep -hoE \
    'OutsideProgram +k[A-Za-z0-9_]+\{"[^"]+", *"[^"]+"\}') |
    sed -E 's/.*\{"([^"]+)", *"([^"]+)"\}/\1\t\2/'
}

# Programs started by a name written in the C++ sources.
started_in_cpp() {
  local dirs=()
  for d in tests bench fuzz; do [ -d "$tree/$d" ] && dirs+=("$d"); done
  [ ${#dirs[@]} -gt 0 ] || return 0
  (cd "$tree" && find "${dirs[@]}" -path "$own_examples" -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print |
    xargs -r grep -hoE \
      '(\.start|startDetached|QProcess::execute|\bexec[lv]p?e?|\bsystem|\bpopen)\((QStringLiteral\(|QLatin1String\(|QString\()?"[^" )]+' |
    sed -E 's/.*"//')
}

# The first word of each command in a shell script, with functions,
# builtins, keywords, variables and paths of the project's own left out.
commands_in_script() { # commands_in_script <file>
  local file=$1
  local functions
  functions=$(grep -oE '^[[:space:]]*[A-Za-z_][A-Za-z0-9_]*\(\)' "$file" | tr -d ' \t()')
  # Comments, texts (but for the commands they run), expansions, arithmetic,
  # case labels and the words of arrays go.
  sed -E -e '/=\($/,/^\)/d' -e 's/^[[:space:]]*#.*$//' -e 's/[[:space:]]#.*$//' -e "s/'[^']*'//g" \
    -e 's/"\$\(/ $(/g' -e 's/"[^"]*"//g' -e 's/\$\(\([^)]*\)\)/$N/g' -e 's/\$\{[^}$]*\}/$V/g' -e 's/[A-Za-z_][A-Za-z0-9_]*=\([^)]*\)/$A/g' \
    -e '/;;[[:space:]]*$/s/^[^()]*\)//' -e 's/^[[:space:]]*[^()]+\)[[:space:]]*$//' "$file" |
    sed -E 's/(\$\(|&&|\|\||[|;()`])/\n/g' |
    while read -r -a words; do
      local i=0
      while [ $i -lt ${#words[@]} ]; do
        local w=${words[$i]}
        case $w in
          if | then | else | elif | while | until | do | '!' | '{' | time | exec | env | *=*) i=$((i + 1)); continue ;;
          '"$'* | '$'*) i=$((i + 1)); continue ;;  # a program named by a variable: look past it
        esac
        break
      done
      local w=${words[$i]:-}
      [ -n "$w" ] || continue
      case $w in
        for | case | '[' | '[[' | '}' | fi | done | esac | -* | */* | *'$'* | *'"'* | *'='*) continue ;;
      esac
      [[ $w =~ ^[A-Za-z0-9_.+-]+$ ]] || continue
      grep -qxF -- "$w" <<<"$functions" && continue
      local kind
      kind=$(type -t -- "$w")
      [ "$kind" = builtin ] || [ "$kind" = keyword ] && continue
      echo "$w"
    done
}

scripts() {
  for f in dev .ci/run; do [ -f "$tree/$f" ] && echo "$f"; done
  sources -name '*.sh' | grep '^tests/'
}

# Programs CMake finds and then runs, where this build found them.
found_by_cmake() {
  local var
  for var in $(sources \( -name CMakeLists.txt -o -name '*.cmake' \) | (cd "$tree" && xargs -r grep -hoE \
    'find_program\([A-Za-z0-9_]+' | sed 's/find_program(//')); do
    if [ "$build" = - ] || ! grep -q "^$var:FILEPATH=" "$build/CMakeCache.txt" 2>/dev/null; then
      echo "$var: no build tells where CMake finds it" >&2
      continue
    fi
    grep "^$var:FILEPATH=" "$build/CMakeCache.txt" | head -n 1 | cut -d= -f2-
  done
}

# The package that owns `path`, asked as given and as the file it is, in
# /bin and /usr/bin alike (a merged /usr names one file twice).
package_of() { # package_of <path>
  local path=$1 real candidate
  real=$(readlink -f "$path")
  for candidate in "$path" "$real" "${path/#\/usr\/bin\//\/bin\/}" "${real/#\/usr\/bin\//\/bin\/}" \
    "${path/#\/usr\/sbin\//\/sbin\/}"; do
    dpkg -S "$candidate" 2>/dev/null | grep -v '^diversion by' | grep -E ": $candidate\$" | head -n 1 |
      cut -d: -f1 | cut -d, -f1 && return 0
  done
  return 1
}

part_of_every_system() { # part_of_every_system <package>
  local fields
  fields=$(dpkg-query -W -f='${Essential} ${Priority}' "$1" 2>/dev/null) || return 1
  [[ $fields == yes* || $fields == *required ]]
}

is_listed() { printf '%s\n' "${listed[@]}" | grep -qxF -- "$1"; }

failures=()
check() { # check <program or path> <where it is started> [<declared package>]
  local program=$1 where=$2 declared_package=${3:-} path package
  if [[ $program == /* ]]; then path=$program; else path=$(command -v -- "$program" 2>/dev/null); fi
  if [ -z "$path" ] || [ ! -e "$path" ]; then
    failures+=("$program ($where): not installed here${declared_package:+; it comes from $declared_package}, and no listed package brought it")
    return
  fi
  if ! package=$(package_of "$path") || [ -z "$package" ]; then
    failures+=("$program ($where): $path belongs to no package")
    return
  fi
  package=${package%%:*}
  if [ -n "$declared_package" ] && [ "$declared_package" != "$package" ]; then
    failures+=("$program ($where): declared to come from $declared_package, but $package brings it")
  fi
  if ! is_listed "$package" && ! part_of_every_system "$package"; then
    failures+=("$program ($where): its package $package is not in dev's install lists")
  fi
}

while IFS=$'\t' read -r name package; do check "$name" "the tests" "$package"; done < <(declared | sort -u)
for program in $(started_in_cpp | sort -u); do check "$program" "a C++ source under tests, bench or fuzz"; done
for script in $(scripts); do
  for program in $(commands_in_script "$tree/$script" | sort -u); do check "$program" "$script"; done
done
for path in $(found_by_cmake | sort -u); do check "$path" "CMake"; done

if [ ${#failures[@]} -gt 0 ]; then
  echo "Programs started from packages that ./dev does not install:"
  printf '  %s\n' "${failures[@]}"
  exit 1
fi
echo "every program started comes from a listed package or one every system has"
