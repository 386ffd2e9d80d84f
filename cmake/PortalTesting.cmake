# portal_add_qtest(<source.cpp> LIBS <libs...> [SOURCES extra...] [TIMEOUT s] [LABELS l...]
#                  [LAUNCHER command...])
# One QtTest executable per source file, registered with CTest. Each test runs in a
# fresh temporary folder that is its working directory and its HOME. PORTAL_BUILD_DIR names
# the build folder, where the review pictures are written. LAUNCHER runs the executable
# inside that folder (for instance under xvfb-run).
function(portal_add_qtest source)
    cmake_parse_arguments(ARG "" "TIMEOUT" "LIBS;SOURCES;LABELS;LAUNCHER" ${ARGN})
    get_filename_component(name ${source} NAME_WE)
    get_filename_component(area ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(target ${area}_${name})
    add_executable(${target} ${source} ${ARG_SOURCES})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
    target_link_libraries(${target} PRIVATE Qt5::Test ${ARG_LIBS})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests/support)
    # Review pictures (tests/support/Screenshot.h) go under the build folder, not the test's temporary one.
    target_compile_definitions(${target} PRIVATE PORTAL_BUILD_DIR="${CMAKE_BINARY_DIR}")
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    add_test(NAME ${target}
        COMMAND ${CMAKE_SOURCE_DIR}/tests/support/run-in-tempdir.sh ${ARG_LAUNCHER} $<TARGET_FILE:${target}>)
    set_tests_properties(${target} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    if(ARG_LABELS)
        set_tests_properties(${target} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
endfunction()
