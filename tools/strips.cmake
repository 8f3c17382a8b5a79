# The strip generator.
