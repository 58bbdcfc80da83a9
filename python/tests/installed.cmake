# Installs the build into a fresh prefix and imports the module from there, with only that
# prefix's Python folder on PYTHONPATH: the installed module (kivcommonwidgets.qt6 or .qt5, in
# the namespace package kivcommonwidgets) must find the installed library and have its stub
# beside it. Run by CTest with -DBUILD_DIR, -DPREFIX, -DMODULE_DIR (the Python folder that holds
# the package, relative to the prefix), -DMODULE (the module's full name), -DLIBRARY (file name
# of the library) and -DPYTHON.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(check [=[
import importlib, os, sys
from pathlib import Path
kcw = importlib.import_module(sys.argv[1])
assert sys.modules['kivcommonwidgets'].__spec__.origin is None, 'no namespace package'
module = Path(kcw.__file__)
assert module.parent == Path(sys.argv[2]) / 'kivcommonwidgets', module
assert module.with_name(sys.argv[1].rpartition('.')[2] + '.pyi').is_file(), 'no stub'
libraries = {line.split()[-1] for line in open('/proc/self/maps') if sys.argv[3] in line}
assert libraries and all(l.startswith(sys.argv[4]) for l in libraries), libraries
QtWidgets = importlib.import_module(os.environ['KIV_PYQT'] + '.QtWidgets')
app = QtWidgets.QApplication([])
print(kcw.ColorButton().color().name(), module)
]=])
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=LD_LIBRARY_PATH
        "PYTHONPATH=${PREFIX}/${MODULE_DIR}" QT_QPA_PLATFORM=offscreen
        "${PYTHON}" -c "${check}" "${MODULE}" "${PREFIX}/${MODULE_DIR}" "${LIBRARY}"
        "${PREFIX}/"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message(STATUS "${output}")
if(NOT result EQUAL 0 OR NOT output MATCHES "^#000000 ")
    message(FATAL_ERROR "The installed module does not work:\n${output}${errors}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
