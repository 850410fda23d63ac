# What makes the build quicker without changing what it builds: a faster linker
# and, where a build asks for it, line tables instead of full debug information
# and no benchmarks. Included before the first target, since the flags apply to
# every target.
include_guard(GLOBAL)
include(CheckLinkerFlag)

# lld links the many test programs several times faster than ld.bfd.
option(ABACURO_FAST_LINKER "Link with lld when the compiler can use it" ON)
if(ABACURO_FAST_LINKER)
    check_linker_flag(CXX -fuse-ld=lld ABACURO_HAS_LLD)
    if(ABACURO_HAS_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
endif()

# Line tables (-g1) keep file and line in backtraces and in the sanitizers'
# reports, but not the types and variables a debugger shows; they build and
# link quicker and take a fraction of the disk. The test command asks for them.
option(ABACURO_LINE_TABLES_ONLY "Debug information as line tables only (-g1)" OFF)
if(ABACURO_LINE_TABLES_ONLY)
    add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-g1>)
endif()

# The benchmarks are built with the tests; no test runs them, so a build that
# only runs the tests (the sanitizer build) can leave them out.
option(ABACURO_BUILD_BENCHMARKS "Build the benchmarks along with the tests" ON)
