# Writes the C++ table of Unicode's simple lower-case mappings from UnicodeData.txt.
# cmake -DUNICODE_DATA=UnicodeData.txt -DOUTPUT=lower_case_table.inc -P lower_case_table.cmake
# Field 13 of a line is the code point's simple lower-case mapping; the lines come sorted by
# code point, and so do the table's.
string(REPEAT "[^;]*;" 12 middle)
set(pattern "^([0-9A-F]+);${middle}([0-9A-F]+);[^;]*$")
file(STRINGS "${UNICODE_DATA}" lines REGEX "${pattern}")
set(entries "")
set(count 0)
foreach(line IN LISTS lines)
  string(REGEX MATCH "${pattern}" mapping "${line}")
  string(APPEND entries "    {0x${CMAKE_MATCH_1}, 0x${CMAKE_MATCH_2}},\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count LESS 1000)
  message(FATAL_ERROR "${UNICODE_DATA} holds only ${count} lower-case mappings")
endif()
file(WRITE "${OUTPUT}.tmp"
  "// Generated from ${UNICODE_DATA}; do not edit.\n"
  "constexpr LowerCaseMapping kLowerCaseMappings[] = {\n${entries}};\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
