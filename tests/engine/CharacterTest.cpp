// Tests of the character engine: Character.
