#!/bin/sh
# Installs the build into a temporary prefix and builds a caller against it twice: as a CMake
# package and through pkg-config. Each caller must print the number it formats. The caller is
# configured with the generator, build tool and compiler of the build it belongs to, so that it
# needs no tool beyond what that build already uses.
# Usage: check_package.sh <build folder> <folder of this script> <generator> <make program> <C++ compiler>
set -eu
build=$1
here=$2
generator=$3
make_program=$4
compiler=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
lib=$(dirname "$(find "$work/prefix" -name 'libOvLibrary.so.1' | head -n 1)")
expected="    3.14"

cmake -S "$here" -B "$work/cmake" -G "$generator" -DCMAKE_MAKE_PROGRAM="$make_program" \
      -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/cmake" >/dev/null
[ "$("$work/cmake/caller")" = "$expected" ] || { echo "CMake package caller printed something else"; exit 1; }

pc=$(dirname "$(find "$work/prefix" -name OvLibrary.pc | head -n 1)")
flags=$(PKG_CONFIG_PATH="$pc" pkg-config --cflags --libs OvLibrary)
"$compiler" -std=c++17 -fPIC "$here/caller.cpp" $flags -o "$work/pkg-caller"
[ "$(LD_LIBRARY_PATH="$lib" "$work/pkg-caller")" = "$expected" ] || { echo "pkg-config caller printed something else"; exit 1; }
echo "both callers built and ran"
