# cmake -DORVANTA_BRAND=path/to/brand.json -P cmake/check_brand.cmake: checks a brand file alone.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/brand.cmake)
if(NOT ORVANTA_BRAND)
  message(FATAL_ERROR "Name the brand file: -DORVANTA_BRAND=path/to/brand.json")
endif()
get_filename_component(_file "${ORVANTA_BRAND}" ABSOLUTE)
orvanta_load_brand("${_file}")
message(STATUS "Brand ${ORVANTA_BRAND_ID} (${ORVANTA_BRAND_NAME_EN}, ${ORVANTA_BRAND_NAME_FA}) version ${ORVANTA_BRAND_VERSION}: ${ORVANTA_SERVER_BASE}")
