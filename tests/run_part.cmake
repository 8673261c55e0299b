# Runs one part of a Qt Test program's rows: the rows that the program's
# -datatags option lists (a function without data is one row), in their
# order, cut into PARTS runs of nearly equal length; this script runs run
# number PART (1 to PARTS). Rows next to each other share the most fixtures,
# which the program makes once for all the rows it runs. With
# -DWHOLE_FUNCTIONS=ON the runs are cut between test functions only and name
# each function alone: Qt Test makes a function's data table anew for every
# row it is given by name, which costs minutes where the table itself runs
# the encoders.
#   cmake -DPROGRAM=path -DPART=n -DPARTS=m [-DWHOLE_FUNCTIONS=ON] -P run_part.cmake
execute_process(COMMAND ${PROGRAM} -datatags OUTPUT_VARIABLE listing RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} -datatags did not list its rows: ${listed}")
endif()
if(listing MATCHES "[][;]")
    message(FATAL_ERROR "a data tag of ${PROGRAM} holds a semicolon or a bracket, which a CMake list cannot carry")
endif()

# Each line is "Class function" or "Class function tag"; Qt Test runs one row
# when given "function:tag".
string(REPLACE "\n" ";" lines "${listing}")
set(rows)
foreach(line IN LISTS lines)
    if(line MATCHES "^[^ ]+ ([^ ]+) (.+)$")
        list(APPEND rows "${CMAKE_MATCH_1}:${CMAKE_MATCH_2}")
    elseif(line MATCHES "^[^ ]+ ([^ ]+)$")
        list(APPEND rows "${CMAKE_MATCH_1}")
    endif()
endforeach()
list(LENGTH rows count)
if(WHOLE_FUNCTIONS)
    # Each function goes to the part in which its middle row falls.
    set(chosen)
    set(index 0)
    set(previous "")
    foreach(row IN LISTS rows)
        string(REGEX REPLACE ":.*$" "" function "${row}")
        if(NOT function STREQUAL previous)
            list(APPEND functions ${function})
            set(start_${function} ${index})
            set(previous ${function})
        endif()
        math(EXPR end_${function} "${index} + 1")
        math(EXPR index "${index} + 1")
    endforeach()
    foreach(function IN LISTS functions)
        math(EXPR part "(${start_${function}} + ${end_${function}}) * ${PARTS} / (2 * ${count}) + 1")
        if(part EQUAL PART)
            list(APPEND chosen ${function})
        endif()
    endforeach()
    if(NOT chosen)
        message(FATAL_ERROR "part ${PART} of ${PARTS} of ${PROGRAM} holds none of its functions")
    endif()
    execute_process(COMMAND ${PROGRAM} ${chosen} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${PROGRAM}, functions ${chosen}, failed: ${result}")
    endif()
    return()
endif()
math(EXPR first "(${PART} - 1) * ${count} / ${PARTS}")
math(EXPR length "${PART} * ${count} / ${PARTS} - ${first}")
if(length LESS 1)
    message(FATAL_ERROR "part ${PART} of ${PARTS} of ${PROGRAM} holds none of its ${count} rows")
endif()
list(SUBLIST rows ${first} ${length} chosen)
math(EXPR last "${first} + ${length} - 1")

execute_process(COMMAND ${PROGRAM} ${chosen} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM}, rows ${first} to ${last} of ${count} (from 0), failed: ${result}")
endif()
