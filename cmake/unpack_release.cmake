# Unpacks the release zip into a fresh folder, as a player would. Run with -DZIP -DDEST.
file(REMOVE_RECURSE ${DEST})
file(MAKE_DIRECTORY ${DEST})
file(ARCHIVE_EXTRACT INPUT ${ZIP} DESTINATION ${DEST})
# A player downloads it, often over a slow line: the zip stays under 4 MiB.
file(SIZE ${ZIP} size)
if(size GREATER_EQUAL 4194304)
  message(FATAL_ERROR "${ZIP} is ${size} bytes, 4 MiB or more")
endif()
