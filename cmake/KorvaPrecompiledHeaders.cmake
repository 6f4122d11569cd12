# Precompiled headers for every target of the build, applied once all targets exist
# (korva_apply_precompiled_headers() at the end of the top-level CMakeLists.txt), so a new
# library, window or test program gets them without a line of its own.
#
# Three headers are built, each once, by a small donor target, and every other target reuses
# one of them (REUSE_FROM) by what it links:
#   korva_pch_tests    Qt Widgets + GoogleTest/GoogleMock  targets linking GTest
#   korva_pch_widgets  Qt Core/Gui/Widgets                 targets linking Qt Widgets
#   korva_pch_core     Qt Core                             targets linking Qt Core only
# GCC takes a precompiled header only when every macro defined at its build is defined the same
# way in the unit, and -fpic/-fpie match. So each donor links only what defines the macros all
# its users share (QT_CORE_LIB, QT_GUI_LIB, QT_WIDGETS_LIB, GTEST_HAS_PTHREAD); users may define
# more. A mismatch shows as a -Winvalid-pch warning, and the unit then compiles without it.
#
# A target that must not take one sets the property KORVA_NO_PCH to ON.

# On by default on CI (CI set in the environment when configuring: a fresh clone whose cache is
# cold, if there is one) and where nothing caches the compiler's output (no ccache, or
# CCACHE_DISABLE set). Off by default under ccache on a developer's machine: the shared cache lets
# a new worktree reuse every object another one built, and a precompiled header, which records
# the paths of the worktree that built it, would make every unit that uses it a miss there.
if(CMAKE_CXX_COMPILER_LAUNCHER AND NOT "$ENV{CCACHE_DISABLE}" AND NOT "$ENV{CI}")
    set(_korva_pch_default OFF)
else()
    set(_korva_pch_default ON)
endif()
option(KORVA_PRECOMPILED_HEADERS "Build and use precompiled headers" ${_korva_pch_default})

set(KORVA_PCH_DIR "${CMAKE_CURRENT_LIST_DIR}/pch")

function(_korva_pch_donor name header)
    add_library(${name} OBJECT "${KORVA_PCH_DIR}/pch_donor.cpp")
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} PRIVATE "${KORVA_PCH_DIR}/${header}")
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF KORVA_NO_PCH ON)
    if(launcher)
        set_property(TARGET ${name} PROPERTY CXX_COMPILER_LAUNCHER ${launcher})
    endif()
endfunction()

# Every build-system target defined in dir and below.
function(_korva_pch_collect_targets dir out)
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subdirs)
        _korva_pch_collect_targets("${sub}" more)
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The Qt and GoogleTest libraries target reaches through its link libraries, as a list of
# core/gui/widgets/gtest. Remembered per target in a global property.
function(_korva_pch_links target out)
    get_property(known GLOBAL PROPERTY _KORVA_PCH_LINKS_${target} SET)
    if(known)
        get_property(result GLOBAL PROPERTY _KORVA_PCH_LINKS_${target})
        set(${out} ${result} PARENT_SCOPE)
        return()
    endif()
    # Mark first: a cycle of static libraries ends here.
    set_property(GLOBAL PROPERTY _KORVA_PCH_LINKS_${target} "")

    set(result)
    if(target MATCHES "^Qt6?::(Core|Gui|Widgets)$")
        string(TOLOWER "${CMAKE_MATCH_1}" kind)
        list(APPEND result ${kind})
    elseif(target MATCHES "^GTest::")
        list(APPEND result gtest)
    endif()

    get_target_property(imported ${target} IMPORTED)
    set(items)
    if(NOT imported)
        get_target_property(direct ${target} LINK_LIBRARIES)
        if(direct)
            list(APPEND items ${direct})
        endif()
    endif()
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    if(interface)
        list(APPEND items ${interface})
    endif()
    foreach(item IN LISTS items)
        # $<LINK_ONLY:x> still links x; other generator expressions are not followed.
        if(item MATCHES "^\\$<LINK_ONLY:([^$<>]+)>$")
            set(item "${CMAKE_MATCH_1}")
        endif()
        if(item MATCHES "[$<>]")
            continue()
        endif()
        if(NOT TARGET "${item}")
            # A Qt module found in a subfolder is not visible here; every one builds on Core.
            if(item MATCHES "^Qt6?::")
                list(APPEND result core)
            endif()
            continue()
        endif()
        get_target_property(aliased "${item}" ALIASED_TARGET)
        if(aliased)
            set(item "${aliased}")
        endif()
        _korva_pch_links("${item}" sub)
        list(APPEND result ${sub})
    endforeach()
    list(REMOVE_DUPLICATES result)
    set_property(GLOBAL PROPERTY _KORVA_PCH_LINKS_${target} "${result}")
    set(${out} ${result} PARENT_SCOPE)
endfunction()

function(korva_apply_precompiled_headers)
    if(NOT KORVA_PRECOMPILED_HEADERS)
        return()
    endif()
    _korva_pch_collect_targets("${PROJECT_SOURCE_DIR}" targets)

    # Asked for under ccache anyway: ccache caches units with a precompiled header only when told
    # that it cannot see the macros and time stamps the header holds.
    set(launcher)
    if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
        set(launcher env
            CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
            ${CMAKE_CXX_COMPILER_LAUNCHER})
    endif()

    _korva_pch_donor(korva_pch_core korva_pch_core.h Qt6::Core)
    _korva_pch_donor(korva_pch_widgets korva_pch_widgets.h Qt6::Widgets)
    if(TARGET GTest::gtest)
        _korva_pch_donor(korva_pch_tests korva_pch_tests.h Qt6::Widgets GTest::gtest GTest::gmock)
    endif()

    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        get_target_property(skip ${target} KORVA_NO_PCH)
        if(skip)
            continue()
        endif()
        _korva_pch_links(${target} links)
        if("gtest" IN_LIST links AND "widgets" IN_LIST links AND TARGET korva_pch_tests)
            set(donor korva_pch_tests)
        elseif("widgets" IN_LIST links)
            set(donor korva_pch_widgets)
        elseif("core" IN_LIST links)
            set(donor korva_pch_core)
        else()
            continue()
        endif()
        target_precompile_headers(${target} REUSE_FROM ${donor})
        if(launcher)
            set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER ${launcher})
        endif()
    endforeach()
endfunction()
