// Tests of the character engine: CharacterFile.
