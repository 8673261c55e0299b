# Runs one part of a Qt Test program's rows: the rows that the program's
# -datatags option lists (a function without data is one row), in their
# order, cut into PARTS runs of nearly equal length; this script runs run
# number PART (1 to PARTS). Rows next to each other share the most fixtures,
# which the program makes once for all the rows it runs. With SPREAD set,
# the run takes every PARTS-th row instead, from row PART - 1 on, for a
# program whose costly rows stand together and share nothing. A function
# whose rows all fall in the run is named alone: Qt Test makes a function's
# data table anew for every row it is given by name.
#   cmake -DPROGRAM=path -DPART=n -DPARTS=m [-DSPREAD=ON] -P run_part.cmake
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
if(SPREAD)
    math(EXPR first "${PART} - 1")
    set(inPart)
    if(first LESS count)
        math(EXPR last "${count} - 1")
        foreach(index RANGE ${first} ${last} ${PARTS})
            list(GET rows ${index} row)
            list(APPEND inPart "${row}")
        endforeach()
    endif()
    set(described "every ${PARTS}th row from row ${first}")
else()
    math(EXPR first "(${PART} - 1) * ${count} / ${PARTS}")
    math(EXPR length "${PART} * ${count} / ${PARTS} - ${first}")
    list(SUBLIST rows ${first} ${length} inPart)
    math(EXPR last "${first} + ${length} - 1")
    set(described "rows ${first} to ${last}")
endif()
if(NOT inPart)
    message(FATAL_ERROR "part ${PART} of ${PARTS} of ${PROGRAM} holds none of its ${count} rows")
endif()

# How many rows each function has, in all and in the run.
foreach(row IN LISTS rows)
    string(REGEX REPLACE ":.*$" "" function "${row}")
    math(EXPR all_${function} "${all_${function}} + 1")
endforeach()
foreach(row IN LISTS inPart)
    string(REGEX REPLACE ":.*$" "" function "${row}")
    math(EXPR run_${function} "${run_${function}} + 1")
endforeach()
set(chosen)
foreach(row IN LISTS inPart)
    string(REGEX REPLACE ":.*$" "" function "${row}")
    list(FIND chosen ${function} named)
    if(NOT all_${function} EQUAL run_${function})
        list(APPEND chosen "${row}")
    elseif(named EQUAL -1)
        list(APPEND chosen ${function})
    endif()
endforeach()

execute_process(COMMAND ${PROGRAM} ${chosen} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM}, ${described} of ${count} (from 0), failed: ${result}")
endif()
