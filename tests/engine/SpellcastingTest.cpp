// Tests of the character engine: Spellcasting.
