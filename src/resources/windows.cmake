# The executable's Windows resources: the version information and the application icon, which is
# the image of the window icon. korvix_windows_resources(OUT_VAR) writes korvix.rc into the
# current build folder and sets OUT_VAR to its path, for target_sources() on Windows.

set(KORVIX_APP_ICON ${PROJECT_SOURCE_DIR}/assets/camera-b.ico CACHE FILEPATH
    "The icon file whose image becomes the application icon")

function(korvix_windows_resources out_var)
    file(READ ${KORVIX_APP_ICON} ico HEX)
    # The group entry in the script describes one 744-byte 32x32 4-bit image at offset 22; any
    # other file would make it lie. (The file's own directory leaves planes and bits at 0.)
    string(LENGTH "${ico}" ico_digits)
    if(NOT ico_digits EQUAL 1532 OR NOT ico MATCHES
            "^00000100010020201000........e80200001600000028000000200000004000000001000400")
        message(FATAL_ERROR "${KORVIX_APP_ICON} is not a one-image 32x32 4-bit icon of 766 bytes")
    endif()

    # The image as little-endian 16-bit words, 12 to a line; the script's raw data has no bytes.
    string(SUBSTRING "${ico}" 44 -1 image)
    string(REGEX REPLACE "(..)(..)" "0x\\2\\1;" words "${image}")
    list(POP_BACK words) # the empty item after the last ';'
    set(lines "")
    list(LENGTH words count)
    math(EXPR last "${count} - 1")
    foreach(first RANGE 0 ${last} 12)
        list(SUBLIST words ${first} 12 line)
        string(JOIN ", " line ${line})
        list(APPEND lines "    ${line}")
    endforeach()
    string(JOIN ",\n" KORVIX_ICON_WORDS ${lines})

    set(rc ${CMAKE_CURRENT_BINARY_DIR}/korvix.rc)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/korvix.rc.in ${rc} @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KORVIX_APP_ICON})
    set(${out_var} ${rc} PARENT_SCOPE)
endfunction()
