# Unpacks the release zip into a fresh folder, as a player would. Run with -DZIP -DDEST.
file(REMOVE_RECURSE ${DEST})
file(MAKE_DIRECTORY ${DEST})
file(ARCHIVE_EXTRACT INPUT ${ZIP} DESTINATION ${DEST})
