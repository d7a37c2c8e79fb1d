// The faces script: kept in the page for its place in the load order; it publishes nothing.
