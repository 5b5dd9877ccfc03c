// Tests of the character engine: Equipment.
