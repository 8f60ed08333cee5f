#!/usr/bin/env bash
# Builds the README's example as a new game would. Usage: embedding_test.sh CHECKOUT
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

ln -s "$1" battlefx
cp battlefx/docs/embedding.cpp main.cpp
{
  echo 'cmake_minimum_required(VERSION 3.25)'
  echo 'project(my_game CXX)'
  echo 'add_executable(my_game main.cpp)'
  sed -n '/^```cmake$/,/^```$/{/^```/!p}' battlefx/README.md
} >CMakeLists.txt
cmake -G Ninja -B 'any name'
cmake --build 'any name' --target my_game

set -x
played=$('any name/my_game')
[[ $played == *'fx_flash_001, 256 pixels wide'*fx_gethit_audio*fx_flash_004* ]]

status=0
error=$('any name/my_game' "$work/absent" 2>&1) || status=$?
[[ $status == 1 && $error == "cutscenes/fx_gethit.lua: no such file in $work/absent" ]]
