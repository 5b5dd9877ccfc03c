// Tests of the spells model.
