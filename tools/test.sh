#!/bin/sh
# Installs what is missing, checks the formatting, builds, and runs every test: the unit
# tests and the end-to-end scenarios; then the same tests again in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer, which halts at the first report; last, the fuzz targets over
# their seeds; and the core, everything that needs no window, built for Windows with its
# unit tests run under Wine.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh"

# What git sees of the tree before the tests: they must leave it as they found it.
tree_state() { git -C "$root" status --porcelain --untracked-files=all 2>/dev/null || true; }
tree_before="$(tree_state)"

# Every source in the house style of .clang-format; a difference fails the run.
(cd "$root" && find src tools tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print |
    xargs clang-format --dry-run --Werror)

"$root/tools/build.sh" "$root/build"
(cd "$root/build" && ctest --output-on-failure -j2)

# Every report fails the run, a leak of the program's own included; the libraries' own
# caches kept until exit are named in tools/leaks.supp.
"$root/tools/build.sh" "$root/build-sanitize" Debug -DTQ_SANITIZE=ON -DTQ_BENCH=OFF
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tools/leaks.supp:print_suppressions=0"
# UBSan on its own exits with status 1 after a report; abort_on_error makes it abort as
# ASan does, so no report can pass for an expected exit status of 1.
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
# The million-record run checks scale and whole results, which the plain run above does;
# under the sanitizers it would take five minutes of two cores for paths the smaller
# rosters of the same tests already walk, so it is left to the plain run.
(cd "$root/build-sanitize" && GTEST_FILTER='-million_records.*' ctest --output-on-failure -j2)

# The fuzz targets, built with Clang: each reads its seeds and the inputs that once made
# it fail (fuzz/corpus), so the checks of the fuzzing still hold. fuzz/run.sh fuzzes.
cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DTQ_FUZZ=ON -DTQ_TESTS=OFF -DTQ_BENCH=OFF \
    > "$root/build-fuzz.configure.log" 2>&1 || { cat "$root/build-fuzz.configure.log"; exit 1; }
cmake --build "$root/build-fuzz" --target fuzz_targets
(cd "$root/build-fuzz/fuzz" && ctest --output-on-failure -j2)

"$root/tools/test-windows-core.sh" "$root/build-windows"

# No test may leave a file in the tree or change one (the build folders are ignored).
if [ "$(tree_state)" != "$tree_before" ]; then
    echo "The tests changed the source tree:"
    tree_state
    exit 1
fi
