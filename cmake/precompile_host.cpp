// Compiled only so that its target precompiles the headers other targets reuse.
