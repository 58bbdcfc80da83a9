# What the Python module needs for the Qt at hand, looked for before the KIV_BUILD_PYTHON option
# takes its default: a Python 3 interpreter that has SIP's build tools, PyQt-builder and the
# matching PyQt (PyQt5 for Qt 5, PyQt6 for Qt 6) with its .sip files, and Python's headers.
# Sets KIV_PYTHON_FOUND, and when found Python3_EXECUTABLE (cached), KIV_PYQT, KIV_PYQT_SIP_DIR,
# KIV_PYTHON_INCLUDE_DIR, KIV_PYTHON_EXT_SUFFIX and KIV_PYTHON_DEBIAN.

set(KIV_PYTHON_FOUND OFF)
set(KIV_PYQT PyQt${KIV_QT_MAJOR_VERSION})

# The interpreter the distribution's PyQt is built for comes first; a python3 found earlier on
# PATH (a pyenv or virtualenv one) is taken only when it has all of the above itself.
# -DPython3_EXECUTABLE=... chooses one.
set(kiv_python_candidates)
if(Python3_EXECUTABLE)
    list(APPEND kiv_python_candidates "${Python3_EXECUTABLE}")
else()
    foreach(candidate /usr/bin/python3 /usr/local/bin/python3)
        if(EXISTS "${candidate}")
            list(APPEND kiv_python_candidates "${candidate}")
        endif()
    endforeach()
    find_program(KIV_PATH_PYTHON3 python3)
    if(KIV_PATH_PYTHON3)
        list(APPEND kiv_python_candidates "${KIV_PATH_PYTHON3}")
    endif()
endif()

set(kiv_python_probe [=[
import os, sys, sysconfig
import sipbuild, pyqtbuild
import @KIV_PYQT@.QtWidgets
bindings = os.path.join(os.path.dirname(@KIV_PYQT@.__file__), 'bindings')
include = sysconfig.get_path('include')
if not os.path.isfile(os.path.join(bindings, 'QtWidgets', 'QtWidgetsmod.sip')):
    sys.exit('no .sip files of @KIV_PYQT@')
if not os.path.isfile(os.path.join(include, 'Python.h')):
    sys.exit('no Python.h')
print(bindings, include, sysconfig.get_config_var('EXT_SUFFIX'),
      'deb_system' in sysconfig.get_scheme_names(), sep=';', end='')
]=])
string(CONFIGURE "${kiv_python_probe}" kiv_python_probe @ONLY)

foreach(candidate IN LISTS kiv_python_candidates)
    execute_process(COMMAND "${candidate}" -c "${kiv_python_probe}"
        RESULT_VARIABLE kiv_probe_result OUTPUT_VARIABLE kiv_probe_output
        ERROR_VARIABLE kiv_probe_error)
    if(kiv_probe_result EQUAL 0)
        list(GET kiv_probe_output 0 KIV_PYQT_SIP_DIR)
        list(GET kiv_probe_output 1 KIV_PYTHON_INCLUDE_DIR)
        list(GET kiv_probe_output 2 KIV_PYTHON_EXT_SUFFIX)
        list(GET kiv_probe_output 3 KIV_PYTHON_DEBIAN)
        set(Python3_EXECUTABLE "${candidate}" CACHE FILEPATH "The Python 3 interpreter")
        set(KIV_PYTHON_FOUND ON)
        message(STATUS "Python module: ${KIV_PYQT} with ${candidate}")
        break()
    endif()
    string(STRIP "${kiv_probe_error}" kiv_probe_error)
    string(REGEX REPLACE ".*\n" "" kiv_probe_error "${kiv_probe_error}")
    message(STATUS "Python module: ${candidate} cannot build it (${kiv_probe_error})")
endforeach()
