# Writes the sample configuration as a player's Notepad on a Chinese Windows saves it: code page
# 936, CR LF line ends, no byte-order mark. Run with -DSOURCE=<UTF-8 text> -DTARGET=<output>.
file(READ ${SOURCE} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
set(crlf ${TARGET}.utf8)
file(WRITE ${crlf} "${text}")
# iconv fails on a character that code page 936 cannot hold, so such a sample never ships.
execute_process(COMMAND iconv -f UTF-8 -t CP936 INPUT_FILE ${crlf} OUTPUT_FILE ${TARGET}.tmp
                RESULT_VARIABLE status)
file(REMOVE ${crlf})
if(NOT status EQUAL 0)
  file(REMOVE ${TARGET}.tmp)
  message(FATAL_ERROR "iconv could not write ${SOURCE} in code page 936")
endif()
file(RENAME ${TARGET}.tmp ${TARGET})
