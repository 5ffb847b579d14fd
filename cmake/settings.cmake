# The build-time settings Config reads, on every target that compiles it.
function(orvanta_settings target)
  target_compile_definitions(${target} PRIVATE
    ORVANTA_SERVER_BASE="${ORVANTA_SERVER_BASE}"
    ORVANTA_API_KEY="${ORVANTA_API_KEY}"
    ORVANTA_CHECKOUT_SECRET="${ORVANTA_CHECKOUT_SECRET}"
    ORVANTA_CHAT_URL="${ORVANTA_CHAT_URL}"
    ORVANTA_VERSION="${PROJECT_VERSION}")
endfunction()
