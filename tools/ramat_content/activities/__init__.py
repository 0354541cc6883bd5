"""One module per activity, named after its folder (a_C_L_A.py), each with a describe() that answers the
activity's content (ramat_content/activity.py). The generator finds them here by their names."""
