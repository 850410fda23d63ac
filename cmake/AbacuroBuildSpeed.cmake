# What makes the build quicker without changing what the tests run: a faster
# linker, precompiled headers for the test programs and, where a build asks for
# them, line tables instead of full debug information and no benchmarks.
# Included before the first target, since the flags apply to every target.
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

# The test programs spend much of their compile time reading the same Qt Test,
# Qt Widgets and GoogleTest headers. The programs of one folder and one kind
# share one precompiled set of them, made once per build where that pays (for
# five or more files). A compiler takes a set only where every definition it
# was made with is made alike, so the set is made by the program with the
# fewest definitions and used by those that have them all. Should a compiler
# still refuse a set, it warns and reads the headers as usual.
option(ABACURO_PRECOMPILED_HEADERS "Precompile the headers the test programs share" ON)

set(abacuro_common_headers
    <algorithm> <array> <chrono> <cstdint> <cstdio> <functional> <memory> <optional>
    <string> <utility> <vector>)
set(abacuro_qt_core_headers
    <QCoreApplication> <QDir> <QFile> <QFileInfo> <QString> <QStringList> <QTemporaryDir>)
set(abacuro_gtest_headers ${abacuro_common_headers} <gtest/gtest.h>)
set(abacuro_qt_gtest_headers ${abacuro_gtest_headers} ${abacuro_qt_core_headers})
set(abacuro_qt_test_headers ${abacuro_common_headers} ${abacuro_qt_core_headers} <QTest> <QTimer>)
set(abacuro_qt_widgets_test_headers ${abacuro_qt_test_headers}
    <QApplication> <QLabel> <QPushButton> <QWidget>)

# The executables defined in dir and the folders below it, into the variable out.
function(abacuro_executables_below dir out)
    set(found)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            list(APPEND found ${target})
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir ${subdirs})
        abacuro_executables_below(${subdir} below)
        list(APPEND found ${below})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Every target whose definitions and headers target uses, directly or through
# others, into out (what is linked only, not compiled against, is left out).
function(abacuro_linked_targets target out)
    set(seen)
    get_target_property(pending ${target} LINK_LIBRARIES)
    while(pending)
        list(POP_FRONT pending library)
        if(NOT TARGET "${library}" OR library IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${library})
        foreach(property ALIASED_TARGET INTERFACE_LINK_LIBRARIES)
            get_target_property(more ${library} ${property})
            if(more)
                list(APPEND pending ${more})
            endif()
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(abacuro_precompile_test_headers)
    abacuro_executables_below(${PROJECT_SOURCE_DIR} programs)
    set(groups)
    foreach(program ${programs})
        abacuro_linked_targets(${program} libraries)
        if(libraries MATCHES "(^|;)GTest::" AND Qt6::Core IN_LIST libraries)
            set(kind qt_gtest)
        elseif(libraries MATCHES "(^|;)GTest::")
            set(kind gtest)
        elseif(Qt6::Test IN_LIST libraries AND Qt6::Widgets IN_LIST libraries)
            set(kind qt_widgets_test)
        elseif(Qt6::Test IN_LIST libraries)
            set(kind qt_test)
        else()
            continue()
        endif()
        # The program's definitions: its own and those of what it links.
        get_target_property(definitions ${program} COMPILE_DEFINITIONS)
        if(NOT definitions)
            set(definitions)
        endif()
        foreach(library ${libraries})
            get_target_property(more ${library} INTERFACE_COMPILE_DEFINITIONS)
            if(more)
                list(APPEND definitions ${more})
            endif()
        endforeach()
        list(REMOVE_DUPLICATES definitions)
        set(definitions_${program} ${definitions})
        # One folder's (Qt Test's definitions name it) programs of one kind.
        get_target_property(dir ${program} SOURCE_DIR)
        string(MD5 group "${kind} ${dir}")
        list(APPEND groups ${group})
        set(kind_${group} ${kind})
        list(APPEND members_${group} ${program})
    endforeach()
    list(REMOVE_DUPLICATES groups)
    foreach(group ${groups})
        # The member with the fewest definitions makes the set.
        set(owner)
        foreach(program ${members_${group}})
            list(LENGTH definitions_${program} count)
            if(NOT owner OR count LESS fewest)
                set(owner ${program})
                set(fewest ${count})
            endif()
        endforeach()
        set(users)
        set(files 0)
        foreach(program ${members_${group}})
            set(missing ${definitions_${owner}})
            list(REMOVE_ITEM missing ${definitions_${program}})
            if(NOT missing)
                list(APPEND users ${program})
                get_target_property(sources ${program} SOURCES)
                list(FILTER sources INCLUDE REGEX "\\.cpp$")
                list(LENGTH sources count)
                math(EXPR files "${files} + ${count}")
            endif()
        endforeach()
        if(files LESS 5)
            continue()
        endif()
        foreach(program ${users})
            if(program STREQUAL owner)
                target_precompile_headers(${program} PRIVATE ${abacuro_${kind_${group}}_headers})
            else()
                target_precompile_headers(${program} REUSE_FROM ${owner})
            endif()
            target_compile_options(${program} PRIVATE -Wno-error=invalid-pch)
            # moc's files read few headers: a set would only slow them down.
            get_target_property(binary_dir ${program} BINARY_DIR)
            set_source_files_properties(${binary_dir}/${program}_autogen/mocs_compilation.cpp
                TARGET_DIRECTORY ${program} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endforeach()
    endforeach()
endfunction()

if(ABACURO_PRECOMPILED_HEADERS)
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL abacuro_precompile_test_headers)
endif()
