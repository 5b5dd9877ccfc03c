// Tests of the skills model.
