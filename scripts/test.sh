#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a normal
# build and once with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/setup.sh

# Every C++ file in the repository laid out as .clang-format says, before the
# long builds.
unformatted=()
while IFS= read -r -d '' file; do
    [ -e "$file" ] || continue # deleted, not yet committed
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.h')
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "These files are not laid out as .clang-format says; run clang-format -i on them:" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# Ninja for new build folders (an existing one keeps the generator it was made with).
if command -v ninja >/dev/null; then
    export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}
fi
# Line tables only: the builds are quicker and the reports keep file and line.
speed=(-DABACURO_LINE_TABLES_ONLY=ON)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${speed[@]}"
cmake --build build -j "$jobs"
bash scripts/private-postgres.sh bash scripts/private-cups.sh \
    ctest --test-dir build --output-on-failure --timeout 300 -j "$jobs"

# The benchmarks, which no test runs, are built in the first build alone.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DABACURO_SANITIZE=ON \
    -DABACURO_BUILD_BENCHMARKS=OFF "${speed[@]}"
cmake --build build-sanitize -j "$jobs"
# A new sanitizer build starts its longest tests first, as the first build timed them.
costs=Testing/Temporary/CTestCostData.txt
if [ ! -e "build-sanitize/$costs" ] && [ -e "build/$costs" ]; then
    mkdir -p "build-sanitize/${costs%/*}"
    cp "build/$costs" "build-sanitize/$costs"
fi
ASAN_OPTIONS=abort_on_error=0:detect_leaks=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
LSAN_OPTIONS=suppressions="$root/scripts/lsan.supp" \
    bash scripts/private-postgres.sh bash scripts/private-cups.sh \
    ctest --test-dir build-sanitize --output-on-failure --timeout 600 -j "$jobs"
