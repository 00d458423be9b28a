# The art pipeline: generator programs of our own draw, render and synthesize
# every picture, sound and tune at build time. Each generator writes files
# named <ResourceName>.<ext> into ${BRISKNOT_ART_DIR}/<container>/, where
# <container> is "builtin" (compiled into the program) or the file name of an
# add-on library without ".dll" (QelCards06A, QelCards06B, QelCards06C,
# QelBackG03, QelCGraph1, QelCVoice3, QelCalendar01, QelRadio02).
# The packing step (resources/CMakeLists.txt) turns each folder into its
# container once all generators have run.

set(BRISKNOT_ART_DIR ${CMAKE_BINARY_DIR}/art CACHE INTERNAL "Where the generators write")

# brisknot_art_generator(<name> TARGET <executable target> [ARGS ...] [DEPENDS <input files> ...])
# Runs `<executable> --out ${BRISKNOT_ART_DIR} ARGS...` once per build when the
# generator or one of its inputs changed. Generators get an offscreen Qt platform.
function(brisknot_art_generator name)
  cmake_parse_arguments(GEN "" "TARGET" "ARGS;DEPENDS" ${ARGN})
  set(stamp ${BRISKNOT_ART_DIR}/stamps/${name}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${BRISKNOT_ART_DIR}/stamps
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:${GEN_TARGET}> --out ${BRISKNOT_ART_DIR} ${GEN_ARGS}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${GEN_TARGET} ${GEN_DEPENDS}
    COMMENT "Generating ${name} art"
    VERBATIM)
  # A custom command's output can only be depended on from its own folder:
  # the packing step depends on this target instead.
  add_custom_target(brisknot_art_${name} DEPENDS ${stamp})
  set_property(GLOBAL APPEND PROPERTY BRISKNOT_ART_STAMPS ${stamp})
  set_property(GLOBAL APPEND PROPERTY BRISKNOT_ART_TARGETS brisknot_art_${name})
endfunction()
