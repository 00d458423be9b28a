# Packs the generators' output into containers: one binary Qt resource file
# (rcc --binary) per folder of ${BRISKNOT_ART_DIR}. The "builtin" folder becomes
# the built-in set that resources/runtime compiles into the program; every other
# folder becomes the add-on library of the same name plus ".dll".
#
# This file has two roles. Included from resources/CMakeLists.txt it sets up the
# packing for the build. Run as a script (cmake -P Packing.cmake -DFOLDER=...
# -DOUTPUT=... -DRCC=...) it packs one folder: the list of files is only known
# after the generators ran, so the .qrc is written at build time.

if(CMAKE_SCRIPT_MODE_FILE)
  # A folder no generator wrote leaves no library behind (the program then treats
  # it as missing), except the built-in set, which always exists, even empty.
  if(NOT IS_DIRECTORY "${FOLDER}")
    if(ALWAYS)
      file(MAKE_DIRECTORY "${FOLDER}")
    else()
      file(REMOVE "${OUTPUT}")
      return()
    endif()
  endif()
  file(GLOB files LIST_DIRECTORIES false RELATIVE "${FOLDER}" "${FOLDER}/*")
  list(SORT files)
  # Packing runs on every build; an unchanged folder (same names, sizes and
  # dates) leaves the container untouched, so nothing relinks.
  set(signature "")
  foreach(file IN LISTS files)
    file(SIZE "${FOLDER}/${file}" size)
    file(TIMESTAMP "${FOLDER}/${file}" date "%s" UTC)
    string(APPEND signature "${file} ${size} ${date}\n")
  endforeach()
  # The packing lists stay with the art, out of the folder the game searches.
  get_filename_component(output_name "${OUTPUT}" NAME)
  get_filename_component(art_root "${FOLDER}" DIRECTORY)
  set(work_prefix "${art_root}/containers/${output_name}")
  if(EXISTS "${OUTPUT}" AND EXISTS "${work_prefix}.signature")
    file(READ "${work_prefix}.signature" packed_signature)
    if(packed_signature STREQUAL signature)
      return()
    endif()
  endif()
  set(qrc "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
  foreach(file IN LISTS files)
    string(APPEND qrc "  <file alias=\"${file}\">${FOLDER}/${file}</file>\n")
  endforeach()
  string(APPEND qrc "</qresource>\n</RCC>\n")
  get_filename_component(output_folder "${OUTPUT}" DIRECTORY)
  set(qrc_file "${work_prefix}.qrc")
  file(MAKE_DIRECTORY "${output_folder}" "${art_root}/containers")
  file(WRITE "${qrc_file}" "${qrc}")
  # Format 1 stores no file dates, so the same pictures give the same bytes.
  # zlib keeps the containers readable without zstd; rcc compresses only the
  # files that shrink well (sounds), not PNG or JPEG.
  execute_process(
    COMMAND "${RCC}" --binary --format-version 1 --compress-algo zlib
            -o "${OUTPUT}.part" "${qrc_file}"
    RESULT_VARIABLE rcc_result
    ERROR_VARIABLE rcc_errors)
  if(NOT rcc_result EQUAL 0)
    message(FATAL_ERROR "rcc failed on ${FOLDER}: ${rcc_errors}")
  endif()
  file(RENAME "${OUTPUT}.part" "${OUTPUT}")
  file(WRITE "${work_prefix}.signature" "${signature}")
  return()
endif()

set(BRISKNOT_PACKING_SCRIPT ${CMAKE_CURRENT_LIST_FILE} CACHE INTERNAL "Packs one art folder")

# The add-on libraries, named as the program loads them.
set(BRISKNOT_ADDON_LIBRARIES
  QelCards06A QelCards06B QelCards06C QelBackG03 QelCGraph1 QelCVoice3 QelCalendar01 QelRadio02)

set(BRISKNOT_BUILTIN_CONTAINER ${BRISKNOT_ART_DIR}/containers/builtin.rcc
    CACHE INTERNAL "The built-in set, compiled into the program")

# The command that packs <folder> into <output>; ALWAYS writes an empty
# container when the folder does not exist.
function(brisknot_pack_command variable folder output)
  cmake_parse_arguments(PACK "ALWAYS" "" "" ${ARGN})
  set(${variable} ${CMAKE_COMMAND} -DFOLDER=${folder} -DOUTPUT=${output} -DALWAYS=${PACK_ALWAYS}
      -DRCC=$<TARGET_FILE:Qt6::rcc> -P ${BRISKNOT_PACKING_SCRIPT} PARENT_SCOPE)
endfunction()

# brisknot_pack_container(<folder> <output file> STAMP <stamp> [ALWAYS] [DEPENDS ...])
# Packs <folder> into <output file> whenever one of DEPENDS changed: for art
# made in the same directory (the tests' fixtures).
function(brisknot_pack_container folder output)
  cmake_parse_arguments(PACK "ALWAYS" "STAMP" "DEPENDS" ${ARGN})
  get_filename_component(name ${output} NAME)
  get_filename_component(stamp_folder ${PACK_STAMP} DIRECTORY)
  if(PACK_ALWAYS)
    brisknot_pack_command(pack ${folder} ${output} ALWAYS)
  else()
    brisknot_pack_command(pack ${folder} ${output})
  endif()
  add_custom_command(
    OUTPUT ${PACK_STAMP}
    BYPRODUCTS ${output}
    COMMAND ${pack}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${stamp_folder}
    COMMAND ${CMAKE_COMMAND} -E touch ${PACK_STAMP}
    DEPENDS ${PACK_DEPENDS} ${BRISKNOT_PACKING_SCRIPT}
    COMMENT "Packing ${name}"
    VERBATIM)
endfunction()

# The game's containers are packed on every build, after the generators: the
# generators' stamps are outputs of other directories, which Makefiles cannot
# depend on, so ordering comes from their targets (BRISKNOT_ART_TARGETS) and
# freshness from the signature check of the packing script.
set(pack_commands)
brisknot_pack_command(pack ${BRISKNOT_ART_DIR}/builtin ${BRISKNOT_BUILTIN_CONTAINER} ALWAYS)
list(APPEND pack_commands COMMAND ${pack})
foreach(container ${BRISKNOT_ADDON_LIBRARIES})
  brisknot_pack_command(pack ${BRISKNOT_ART_DIR}/${container} ${BRISKNOT_LIBRARY_DIR}/${container}.dll)
  list(APPEND pack_commands COMMAND ${pack})
endforeach()
set(library_files)
foreach(container ${BRISKNOT_ADDON_LIBRARIES})
  list(APPEND library_files ${BRISKNOT_LIBRARY_DIR}/${container}.dll)
endforeach()
add_custom_target(brisknot_art_containers ALL
  ${pack_commands}
  BYPRODUCTS ${BRISKNOT_BUILTIN_CONTAINER} ${library_files}
  COMMENT "Packing the built-in set and the add-on libraries"
  VERBATIM)
get_property(art_targets GLOBAL PROPERTY BRISKNOT_ART_TARGETS)
if(art_targets)
  add_dependencies(brisknot_art_containers ${art_targets})
endif()

# An installed game looks for the libraries in lib/brisknot beside the folder of
# its executable (resources/runtime/library_search.h); a library no generator
# made is simply not installed.
install(FILES ${library_files} DESTINATION lib/brisknot OPTIONAL)
