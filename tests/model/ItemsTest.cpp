// Tests of the items model.
