# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when lrelease finds a text of TS unfinished or untranslated.
execute_process(COMMAND ${LRELEASE} ${TS} -qm ${CMAKE_CURRENT_BINARY_DIR}/finished-check.qm
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
message("${out}${err}")
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lrelease failed on ${TS}")
endif()
if(NOT out MATCHES "\\(([0-9]+) finished and 0 unfinished\\)" OR out MATCHES "untranslated")
    message(FATAL_ERROR "${TS} has texts left unfinished or untranslated: run the update_translations target and translate them")
endif()
