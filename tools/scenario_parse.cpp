// FIXME: scenario parsing.
