# The brand's values, compiled into Config as one generated source: a new brand recompiles that
# file alone, and no value sits on a compiler command line.
function(orvanta_settings target)
  set(_out ${CMAKE_BINARY_DIR}/generated/brand_values.cpp)
  foreach(_v ORVANTA_SERVER_BASE ORVANTA_API_KEY ORVANTA_CHECKOUT_SECRET ORVANTA_CHAT_URL ORVANTA_BRAND_VERSION
      ORVANTA_BRAND_ID ORVANTA_BRAND_NAME_FA ORVANTA_BRAND_NAME_EN ORVANTA_BRAND_SCHEME ORVANTA_BRAND_MAIN_COLOR)
    string(REPLACE "\\" "\\\\" _c "${${_v}}")
    string(REPLACE "\"" "\\\"" _c "${_c}")
    set(C_${_v} "${_c}")
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/brand_values.cpp.in ${_out} @ONLY)
  target_sources(${target} PRIVATE ${_out})
endfunction()
