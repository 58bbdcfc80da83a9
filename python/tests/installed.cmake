# Installs the build into a fresh prefix and imports the module from there, with only that
# prefix's Python folder on PYTHONPATH: the installed module must find the installed library and
# have its stub beside it. Run by CTest with -DBUILD_DIR, -DPREFIX, -DMODULE_DIR (relative to
# the prefix), -DLIBRARY (file name of the library) and -DPYTHON.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(check [=[
import os, sys
from pathlib import Path
import kivcommonwidgets
module = Path(kivcommonwidgets.__file__)
assert module.parent == Path(sys.argv[1]), module
assert module.with_name('kivcommonwidgets.pyi').is_file(), 'no stub'
libraries = {line.split()[-1] for line in open('/proc/self/maps') if sys.argv[2] in line}
assert libraries and all(l.startswith(sys.argv[3]) for l in libraries), libraries
import importlib
QtWidgets = importlib.import_module(os.environ['KIV_PYQT'] + '.QtWidgets')
app = QtWidgets.QApplication([])
print(kivcommonwidgets.ColorButton().getColor().name(), module)
]=])
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=LD_LIBRARY_PATH
        "PYTHONPATH=${PREFIX}/${MODULE_DIR}" QT_QPA_PLATFORM=offscreen
        "${PYTHON}" -c "${check}" "${PREFIX}/${MODULE_DIR}" "${LIBRARY}" "${PREFIX}/"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message(STATUS "${output}")
if(NOT result EQUAL 0 OR NOT output MATCHES "^#000000 ")
    message(FATAL_ERROR "The installed module does not work:\n${output}${errors}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
