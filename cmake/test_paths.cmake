# Files a test program opens (the demo shop, a helper program, a script), compiled in as paths
# relative to the folder the program is built in. An absolute path on the command line would
# keep ccache from reusing the compile in any other clone. Read them with builtPath().
#   orvanta_test_paths(tst_x ORVANTA_SHOP_BIN ${ORVANTA_SHOP_PROGRAM} OTHER /abs/path ...)
function(orvanta_test_paths target)
  set(_args ${ARGN})
  list(LENGTH _args _n)
  math(EXPR _odd "${_n} % 2")
  if(_odd)
    message(FATAL_ERROR "orvanta_test_paths: NAME path pairs expected")
  endif()
  while(_args)
    list(POP_FRONT _args _name _path)
    file(RELATIVE_PATH _rel ${CMAKE_CURRENT_BINARY_DIR} ${_path})
    target_compile_definitions(${target} PRIVATE ${_name}="${_rel}")
  endwhile()
endfunction()
