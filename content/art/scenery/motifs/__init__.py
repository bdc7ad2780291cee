"""What landscapes are made of. Unless it says otherwise, a motif stands on the origin."""
