// Tests of the character engine: DerivedStats.
