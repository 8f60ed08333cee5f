#!/usr/bin/env bash
# ./run builds the checkout that it lies in, also a copied or moved one. A project of one script
# stands in for ours. Usage: checkout_test.sh CHECKOUT
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

mkdir original
cp "$1"/{run,CMakePresets.json} original
cat >original/CMakeLists.txt <<'END'
cmake_minimum_required(VERSION 3.25)
project(tiny NONE)
add_custom_target(battlefx COMMAND install ${PROJECT_SOURCE_DIR}/source ${PROJECT_BINARY_DIR}/battlefx)
END
says() { printf '#!/bin/sh\necho %s\n' "$1" >"$1/source" && [[ $("$1/run" play) == "$1" ]]; }

set -x
says original
cp -a original copied
says copied
[[ $(original/build/battlefx) == original ]]
mv original moved
says moved
[[ $(moved/run play 2>&1) == moved ]] # Without building afresh again.
