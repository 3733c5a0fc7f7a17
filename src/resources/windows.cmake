# The executable's Windows resources: the version information and the application icon, which is
# the image of the window icon. korvix_windows_resources(OUT_VAR) writes korvix.rc into the
# current build folder and sets OUT_VAR to its path, for target_sources() on Windows.

function(korvix_windows_resources out_var)
    set(icon ${PROJECT_SOURCE_DIR}/assets/camera-b.ico)
    file(READ ${icon} hex HEX)
    # The script's group entry describes one 744-byte 32x32 4-bit image at offset 22; any other
    # file would make it lie. (The file's own directory leaves planes and bits at 0.)
    string(LENGTH "${hex}" digits)
    if(NOT digits EQUAL 1532 OR NOT hex MATCHES
            "^00000100010020201000........e80200001600000028000000200000004000000001000400")
        message(FATAL_ERROR "${icon} is not a one-image 32x32 4-bit icon of 766 bytes")
    endif()

    # The image goes into the script itself as raw data: CMake cannot write a file holding zero
    # bytes, and raw data's smallest item is a 16-bit word. Little-endian words, 12 to a line.
    string(SUBSTRING "${hex}" 44 -1 image)
    string(REGEX REPLACE "(..)(..)" "0x\\2\\1;" words "${image}")
    list(POP_BACK words) # the empty item after the last ';'
    list(LENGTH words count)
    math(EXPR last "${count} - 1")
    set(lines "")
    foreach(first RANGE 0 ${last} 12)
        list(SUBLIST words ${first} 12 line)
        string(JOIN ", " line ${line})
        list(APPEND lines "    ${line}")
    endforeach()
    string(JOIN ",\n" KORVIX_ICON_WORDS ${lines})

    set(rc ${CMAKE_CURRENT_BINARY_DIR}/korvix.rc)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/korvix.rc.in ${rc} @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icon})
    set(${out_var} ${rc} PARENT_SCOPE)
endfunction()
