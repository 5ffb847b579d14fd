# Every target of ours builds warning-free with these; scripts/test adds -Werror.
function(orvanta_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
