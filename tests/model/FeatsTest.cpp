// Tests of the feats model.
