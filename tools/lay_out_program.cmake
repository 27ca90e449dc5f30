# Puts the folders Store and Music beside the program. Settings the player already has are kept:
# only files that are missing are copied from the defaults.
foreach(folder Store Music)
  file(MAKE_DIRECTORY ${TARGET}/${folder})
  file(GLOB defaults ${SOURCE}/${folder}/*)
  foreach(default ${defaults})
    get_filename_component(name ${default} NAME)
    if(NOT EXISTS ${TARGET}/${folder}/${name})
      file(COPY ${default} DESTINATION ${TARGET}/${folder})
    endif()
  endforeach()
endforeach()
